"""The art of one level each: themes/lv<n>.py, run by gen_all.py."""
